; jump set-up from the record at A3: speeds and gravity, speed reversed
; when facing clear, handler $01038C or $0101F2 with $010178 kept, and a
; jump to it; the kept handler goes back to the idle start
        org     $010132
        move.l  30(a3), 80(a4)          ; 010132
        move.w  36(a3), 84(a4)          ; 010138
        move.l  38(a3), 88(a4)          ; 01013E
        move.l  42(a3), 92(a4)          ; 010144
        btst    #0, 49(a4)              ; 01014A
        bne.w   $010158                 ; 010150
        neg.l   80(a4)                  ; 010154
        move.l  #$0001038C, (a4)        ; 010158
        tst.b   28(a3)                  ; 01015E
        beq.w   $01016C                 ; 010162
        move.l  #$000101F2, (a4)        ; 010166
        move.l  #$00010178, 54(a4)      ; 01016C
        movea.l (a4), a0                ; 010174
        jmp     (a0)                    ; 010176
        bra.w   $00EBC6                 ; 010178
