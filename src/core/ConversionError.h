#pragma once

#include "core/AppError.h"

namespace core {

// A text that is not the number or date it should be.
class ConversionError : public AppError
{
public:
    using AppError::AppError;
};

} // namespace core
