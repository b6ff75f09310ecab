; horizontal speed added, the vertical step ($002F34); while it reports
; D1 not negative the shared frame tail, else action 9 (18 with bit 3 of
; byte +224) and the state at $00F0E0: the call of the hook table's +8
        org     $00F0B0
        move.l  80(a4), d0              ; 00F0B0
        add.l   d0, 24(a4)              ; 00F0B4
        jsr     $00002F34.l             ; 00F0B8
        tst.w   d1                      ; 00F0BE
        bpl.w   $00EB0A                 ; 00F0C0
        move.w  #9, 114(a4)             ; 00F0C4
        btst    #3, 224(a4)             ; 00F0CA
        beq.w   $00F0DA                 ; 00F0D0
        move.w  #18, 114(a4)            ; 00F0D4
        move.l  #$0000F0E0, (a4)        ; 00F0DA
        movea.l 404(a4), a0             ; 00F0E0
        movea.l 8(a0), a0               ; 00F0E4
        jsr     (a0)                    ; 00F0E8
