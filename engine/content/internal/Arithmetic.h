#pragma once

#include <functional>
#include <string_view>

namespace Engine::Content {

/// The length of the name that `text` starts with, such as `size.x`.
std::size_t NameLength(std::string_view text);

/// Works out numbers and names joined by `+ - * / %` and brackets. A name may carry a `$`, which is dropped.
/// Throws `std::invalid_argument` for bad syntax and for a result that is not finite.
double Calculate(std::string_view formula, const std::function<double(std::string_view name)>& valueOf);

}  // namespace Engine::Content
