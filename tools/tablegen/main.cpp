/*
 * Hands the arguments and standard streams to Tablegen::Main, whose result becomes the process
 * exit code.
 */
#include <iostream>

#include "Tablegen.h"

int main(int argc, char** argv) { return Tablegen::Main(argc, argv, std::cout, std::cerr); }
