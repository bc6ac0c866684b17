#pragma once
// Makes the match screens' component types known to templates, with the
// board's own types, and their methods known to the template buttons.
namespace Match {

void RegisterMatchComponents();

}  // namespace Match
