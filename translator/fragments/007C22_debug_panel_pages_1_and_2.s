; debug panel pages 1 and 2 after page 0: kind byte, data pointer, panel
; routine, the words 11 and 5, and page 1's four work longs cleared
        org     $007C22
        move.w  #5, 4(a0)               ; 007C22
        adda.w  #48, a0                 ; 007C28
        move.b  #1, (a0)                ; 007C2C
        movea.l a0, a1                  ; 007C30
        adda.l  #$1E, a1                ; 007C32
        move.l  a1, 16(a0)              ; 007C38
        move.l  #$00007B56, 12(a0)      ; 007C3C
        move.w  #11, 2(a0)              ; 007C44
        move.w  #5, 4(a0)               ; 007C4A
        clr.l   30(a0)                  ; 007C50
        clr.l   34(a0)                  ; 007C54
        clr.l   38(a0)                  ; 007C58
        clr.l   42(a0)                  ; 007C5C
        adda.w  #48, a0                 ; 007C60
        move.b  #2, (a0)                ; 007C64
        move.l  #$0006CAD4, 16(a0)      ; 007C68
        move.l  #$00007B2A, 12(a0)      ; 007C70
        move.w  #11, 2(a0)              ; 007C78
        move.w  #5, 4(a0)               ; 007C7E
        rts                             ; 007C84
