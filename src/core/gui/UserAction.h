#pragma once

#include <functional>

namespace core {

// Where every user action of a window ends when it fails: an error of the
// program (the database's, a conversion's or its own) is shown in the error
// box "Błąd" with its own text, the action stops, and the window stays as it
// was and usable. Errors never leave a slot.
class UserAction
{
public:
    // Runs the action; false when it ended in an error that was shown.
    static bool run(const std::function<void()> &action);

    // A slot for connect() that runs the object's method as a user action.
    template <typename T>
    static std::function<void()> slot(T *object, void (T::*method)())
    {
        return [object, method] { run([object, method] { (object->*method)(); }); };
    }
};

} // namespace core
