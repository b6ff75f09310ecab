; sixteen-digit binary display: the cell by the record, then the digit writer
        org     $011A3C
        filler  2                       ; 011A3C
        move.w  #$706A, d2              ; 011A3E
        cmpa.l  #$108100, a4            ; 011A42
        beq.s   $011A4E                 ; 011A48
        move.w  #$72CA, d2              ; 011A4A
        jmp     $613A.w                 ; 011A4E
