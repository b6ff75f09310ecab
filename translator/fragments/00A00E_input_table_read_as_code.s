; the data table after $009FE8 read as code from $00A00E: indexed byte loads into D0 and a long
; subtraction, ORs of $A0 into bytes below A0, NEGX and MULU on words below A0 and adds of 8 to
; the word at A0 + A5.w - 16 (the last five twice), D0.w |= $1050, A0 loaded three times, then
; a branch on to a line-A word
        org     $00A00E
        move.b  $70(a0,d5.w), d0       ; 00A00E
        sub.l   -16(a0,a5.w), d0       ; 00A012
        ori.b   #$A0, -(a0)            ; 00A016
        move.b  -80(a0,a1.w), d0       ; 00A01A
        negx.w  -(a0)                  ; 00A01E
        mulu.w  -(a0), d0              ; 00A020
        addq.w  #8, -16(a0,a5.w)       ; 00A022
        ori.b   #$A0, -(a0)            ; 00A026
        move.b  -80(a0,a1.w), d0       ; 00A02A
        negx.w  -(a0)                  ; 00A02E
        mulu.w  -(a0), d0              ; 00A030
        addq.w  #8, -16(a0,a5.w)       ; 00A032
        ori.w   #$1050, d0             ; 00A036
        movea.l -(a0), a0              ; 00A03A
        movea.w -64(a0,a0.w), a0       ; 00A03C
        suba.w  (a0), a0               ; 00A040
        bra.s   $00A0B4                ; 00A042
        filler  112                    ; 00A044
        .word   $A000                  ; 00A0B4 line A
