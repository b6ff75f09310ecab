; a data long before the palette number routine (read as ORI.L into D3);
; palette number: D0.w := 32 x the byte at A0 + $100, D1.w := D0.w + 16 x
; the byte at A1
        org     $058EFC
        .word   $0083                   ; 058EFC ori.l #$0083FFFF, d3 when run
        .word   $0083                   ; 058EFE
        .word   $FFFF                   ; 058F00
        move.b  (a0), d0                ; 058F02
        lsl.w   #5, d0                  ; 058F04
        addi.w  #$100, d0               ; 058F06
        moveq   #0, d1                  ; 058F0A
        move.b  (a1), d1                ; 058F0C
        lsl.w   #4, d1                  ; 058F0E
        add.w   d0, d1                  ; 058F10
        rts                             ; 058F12
