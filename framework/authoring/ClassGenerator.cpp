/*
 * Collects source text line by line, indented by the number of open brackets. The constructor
 * opens the class's bracket, and CloseClass closes it in a copy.
 */
#include "framework/authoring/ClassGenerator.h"

#include <fmt/format.h>

#include <stdexcept>

namespace Brolt::BroltLib::Editor {

ClassGenerator::ClassGenerator(std::string_view className, bool isStatic) : isStatic(isStatic) {
    WriteLine(fmt::format("{} {}", isStatic ? "namespace" : "struct", className));
    OpenCurlyBrackets();
}

// Goes to the very front, so the latest include comes first.
void ClassGenerator::Use(std::string_view libName) { code.insert(0, fmt::format("#include <{}>\n", libName)); }

void ClassGenerator::DefineConstString(std::string_view variableName, std::string_view variableValue) {
    // The ? format adds the quotes and escapes quotes and backslashes within the value.
    WriteLine(fmt::format("static constexpr const char* {} = {:?};", variableName, variableValue));
}

void ClassGenerator::WriteLine(std::string_view line) { code.append(intendNumber, '\t').append(line).push_back('\n'); }

void ClassGenerator::OpenCurlyBrackets() {
    WriteLine("{");
    ++intendNumber;
}

void ClassGenerator::CloseCurlyBrackets() {
    if (intendNumber == 0) throw std::logic_error("No bracket is open");
    --intendNumber;
    WriteLine("}");
}

// Adds only the class's own bracket, so inner ones must be closed before. A struct needs the
// semicolon.
std::string ClassGenerator::CloseClass() const { return code + (isStatic ? "\n}\n" : "\n};\n"); }

}  // namespace Brolt::BroltLib::Editor
