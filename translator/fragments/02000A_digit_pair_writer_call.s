; the tens digit of D7 with the palette from the text flags: D6 kept on the
; stack, the digit in D1.w, then the fix-layer text writer
        org     $02000A
        movem.l d6, -(a7)               ; 02000A
        move.w  d7, d1                  ; 02000E
        andi.w  #$00F0, d1              ; 020010
        lsr.w   #4, d1                  ; 020014
        jsr     $67C4.w                 ; 020016
