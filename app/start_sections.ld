/* The code sections the C library's start and exit run besides the
   functions of start_order.txt: its _init and _fini, and the stubs through
   which calls to the string functions it picks for the processor (IFUNCs)
   go. lld puts them after all the code, a page of the image that only they
   read; before it, they lie with the start's code. INSERT keeps lld's own
   layout for everything else. */
SECTIONS {
  .init : { KEEP(*(SORT_NONE(.init))) }
  .fini : { KEEP(*(SORT_NONE(.fini))) }
  .iplt : { *(.iplt) }
} INSERT BEFORE .text;
