; each held play marks the other record; the count word repeats the phase,
; then $013054, own reaction bit 0 and the closing phase
        org     $02B4A8
        move.l  #$0002B4AE, (a4)        ; 02B4A8
        tst.b   124(a4)                 ; 02B4AE
        bpl.w   $02A186                 ; 02B4B2 frame tail
        movea.l 182(a4), a0             ; 02B4B6
        ori.b   #$80, 209(a0)           ; 02B4BA
        subq.w  #1, 198(a4)             ; 02B4C0
        bne.s   $02B496                 ; 02B4C4 play again
        jsr     $013054.l               ; 02B4C6
        ori.b   #1, 209(a4)             ; 02B4CC
