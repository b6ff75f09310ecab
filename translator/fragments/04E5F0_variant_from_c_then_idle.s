; variant from +214, played to its holding frame, then idle
        org     $04E5F0
        move.w  214(a4), 114(a4)        ; 04E5F0
        jsr     $4D50.l                 ; 04E5F6
        move.l  #$0004E602, (a4)        ; 04E5FC
        tst.b   124(a4)                 ; 04E602
        bpl.w   $04E0C0                 ; 04E606
        jmp     $01ADE2.l               ; 04E60A
