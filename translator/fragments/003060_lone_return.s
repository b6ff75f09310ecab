; return at the end of the subroutine before the BCD adder at $003062
        org     $003060
        rts                             ; 003060
