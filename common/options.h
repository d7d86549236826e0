#pragma once

#include <vector>

// Command-line front end shared by both programs: a subclass consumes the
// leading options; what remains is the program name and the positional arguments.
class OptionParser {
public:
    virtual ~OptionParser() = default;

    // Consumes the leading options, then hands back the remaining list through
    // argc and argv; the list lives as long as the parser.
    void parse(int& argc, char**& argv);

    // Prints the usage text on standard error.
    virtual void usage() const;

    const char* synopsis = "";

protected:
    // Consumes the option at the front of the list or ends the program.
    virtual void handle_option();

    // Removes the current argument from the list and returns it.
    char* shift();
    // The value of the option just matched; "Missing value for option" when none follows.
    char* shift_value(const char* option);
    // Tests the current argument against -short and --long; consumes it on a match.
    bool match(const char* short_name, const char* long_name);
    static void print_option(const char* short_name, const char* long_name, const char* description);

    int argc = 0;
    std::vector<char*> argv;
};

// Leading blanks, an optional sign and digits; 0 when there are none.
int lenient_int(const char* text);
// Leading blanks and a decimal number with optional fraction and exponent; 0 when unreadable.
double lenient_double(const char* text);
