; hook state start on a set N flag: action variant 5 (16 with bit 3 of byte +224),
; per-frame handler $00EE00, which is the hook call through the routine table
        org     $00EDE0
        bpl.w   $00EB0A                 ; 00EDE0 animate
        move.w  #5, 114(a4)             ; 00EDE4
        btst    #3, 224(a4)             ; 00EDEA
        beq.w   $00EDFA                 ; 00EDF0
        move.w  #16, 114(a4)            ; 00EDF4
        move.l  #$0000EE00, (a4)        ; 00EDFA
        movea.l 404(a4), a0             ; 00EE00 hook call
        movea.l 8(a0), a0               ; 00EE04
        jsr     (a0)                    ; 00EE08
