#pragma once

#include <string>
#include <string_view>

namespace Brolt::BroltLib::Editor {

/// Builds the C++ source of a class of string constants.
class ClassGenerator {
public:
    /// A static class cannot be instantiated, which in C++ makes it a namespace.
    ClassGenerator(std::string_view className, bool isStatic);

    /// Puts an include line in front of everything written so far.
    void Use(std::string_view libName);
    void UseSceneEngine() { Use("SceneEngine"); }

    void DefineConstString(std::string_view variableName, std::string_view variableValue);
    void WriteLine(std::string_view line = {});
    void OpenCurlyBrackets();
    void CloseCurlyBrackets();

    /// The finished text; more may still be written afterwards.
    std::string CloseClass() const;

private:
    std::string code;
    int intendNumber = 0;
    bool isStatic;
};

}  // namespace Brolt::BroltLib::Editor
