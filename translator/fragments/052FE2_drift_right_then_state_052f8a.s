; drift right a quarter pixel a frame; state $052F8A when the count runs out
        org     $052FE2
        addi.l  #$4000, 24(a4)          ; 052FE2
        subq.w  #1, 210(a4)             ; 052FEA
        bpl.s   $052FF6                 ; 052FEE
        move.l  #$00052F8A, (a4)        ; 052FF0
        bra.w   $052AB0                 ; 052FF6
        move.b  #$84, 59(a4)            ; 052FFA
        move.w  #30, 112(a4)            ; 053000
        move.w  #$FFFF, 46(a4)          ; 053006
        move.l  #$00053126, 194(a4)     ; 05300C
        move.w  #34, 114(a4)            ; 053014
