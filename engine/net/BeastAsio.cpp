// The one translation unit that holds the compiled implementation of
// Boost.Asio (with its SSL layer) and Boost.Beast.
#include <boost/asio/impl/src.hpp>
#include <boost/asio/ssl/impl/src.hpp>
#include <boost/beast/src.hpp>
