#pragma once

#include <set>
#include <string>
#include <string_view>

namespace morvask::test {

/// The names of the routes that the headers of src/screens/common/routes declare (`routesDeclaredIn` each).
std::set<std::string> routesInHeaders();

/// The types that a header's text declares right in a namespace `routes` (`morvask::routes` or one nested as
/// `namespace morvask { namespace routes {`): each struct, class or union, however it is written (with attributes,
/// `final`, a base, as a template, or only declared ahead), and each alias (`using` or `typedef`). Types nested in
/// another type are parts of their route, not routes; comments, strings and other namespaces are passed over.
std::set<std::string> routesDeclaredIn(std::string_view header);

}  // namespace morvask::test
