/*
 * Evaluates a formula while reading it, by recursive descent. Sum calls Product, Product calls
 * Factor, and Factor calls Operand or, for a bracket, Sum again, which gives the usual precedence.
 * They all consume text from the front of `rest`, and any failure leaves by an exception.
 */
#include "engine/content/internal/Arithmetic.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <stdexcept>
#include <string>

namespace Engine::Content {
namespace {

struct Calculation {
    std::string_view formula;
    const std::function<double(std::string_view)>& valueOf;
    // Initialised from `formula`, so it must stay declared after it.
    std::string_view rest = formula;

    // Text left over, as in "2 3", is an error. Only the end result is tested for being finite,
    // which is where "1/0" is caught.
    double Whole() {
        const double result = Sum();
        if (!rest.empty()) Fail("is not arithmetic");
        if (!std::isfinite(result)) Fail("has no finite value");
        return result;
    }

    // Works from left to right: "8-3-2" is 5 and then 3.
    double Sum() {
        double sum = Product();
        while (const char sign = Take("+-")) sum += sign == '+' ? Product() : -Product();
        return sum;
    }

    double Product() {
        double product = Factor();
        while (const char operation = Take("*/%")) {
            const double factor = Factor();
            if (operation == '*') product *= factor;
            if (operation == '/') product /= factor;
            // The result takes the sign of the left side: "-7%3" is -1.
            if (operation == '%') product = std::fmod(product, factor);
        }
        return product;
    }

    double Factor() {
        // Calls itself, so signs may repeat or follow an operator: "2*-3" is -6.
        if (Take("-")) return -Factor();
        if (!Take("(")) return Operand();

        const double inner = Sum();
        if (!Take(")")) Fail("lacks a closing bracket");
        return inner;
    }

    double Operand() {
        Take("$");
        // Names are tried before numbers, because from_chars would read "inf" and "nan" as
        // numbers.
        if (const std::size_t length = NameLength(rest)) {
            const std::string_view name = rest.substr(0, length);
            rest.remove_prefix(length);
            return valueOf(name);
        }
        double number = 0;
        const auto parsed = std::from_chars(rest.data(), rest.data() + rest.size(), number);
        if (parsed.ec != std::errc()) Fail("is not arithmetic");
        rest.remove_prefix(parsed.ptr - rest.data());
        return number;
    }

    /// Consumes the next character if it is one of `choices`; 0 if it is not.
    char Take(std::string_view choices) {
        while (rest.starts_with(' ')) rest.remove_prefix(1);
        if (rest.empty() || choices.find(rest.front()) == std::string_view::npos) return 0;

        const char taken = rest.front();
        rest.remove_prefix(1);
        return taken;
    }

    [[noreturn]] void Fail(const char* what) const {
        throw std::invalid_argument("'" + std::string(formula) + "' " + what);
    }
};

}  // namespace

// "size.x*2" gives 6, and text that starts with anything but a letter gives 0. The cast matters
// because isalpha is undefined for negative characters.
std::size_t NameLength(std::string_view text) {
    if (text.empty() || !std::isalpha(static_cast<unsigned char>(text.front()))) return 0;
    const auto belongs = [](unsigned char c) { return std::isalnum(c) || c == '_' || c == '.'; };
    return std::find_if_not(text.begin(), text.end(), belongs) - text.begin();
}

double Calculate(std::string_view formula, const std::function<double(std::string_view)>& valueOf) {
    return Calculation{formula, valueOf}.Whole();
}

}  // namespace Engine::Content
