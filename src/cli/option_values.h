#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The numbers options take, and what the messages say when a value is not one.

// 'text', as a message quotes what the user wrote.
std::string Quoted(std::string_view text);

// Decimal digits only, within low..high. Unlike a number typed at a prompt,
// an option's value takes no sign: "+500" and "-0" are mistakes.
std::optional<int64_t> WholeNumber(std::string_view text, int64_t low, int64_t high);

std::string NumberExpected(std::string_view optionName, int64_t low, int64_t high, std::string_view given);

// One size of the table, or a list such as 100,200,400: every item a size.
std::optional<std::vector<int>> SizeList(std::string_view text);

std::string SizesExpected(std::string_view given);
