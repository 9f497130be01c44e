/*
 * Maps each message kind to its caption, icon, button set and default answer.
 */
#include "core/MessageStyle.h"

namespace core {

MessageStyle MessageStyle::of(MessageKind kind)
{
    switch (kind) {
    case MessageKind::Uwaga:
        // Plain messages carry defaultYes true, which ConsoleMessages returns as their answer.
        return {QStringLiteral("Uwaga"), Icon::Warning, false, true};
    case MessageKind::Info:
        return {QStringLiteral("Informacja"), Icon::Information, false, true};
    case MessageKind::Blad:
        return {QStringLiteral("Błąd"), Icon::Critical, false, true};
    case MessageKind::Zgoda:
        return {QStringLiteral("Potwierdzenie"), Icon::Question, true, true};
    case MessageKind::ZgodaDefNO:
        return {QStringLiteral("Potwierdzenie"), Icon::Question, true, false};
    case MessageKind::ZgodaOst:
        return {QStringLiteral("Ostrzeżenie"), Icon::Critical, true, false};
    }
    // Reached only for a value outside the enumerators: an untitled information box with one
    // button.
    return {QString(), Icon::Information, false, true};
}

} // namespace core
