; hook state start on a set N flag: action variant 5 (16 with bit 3 of byte +224),
; then the handler store and the hook call at $00EDF4
        org     $00EDE0
        bpl.w   $00EB0A                 ; 00EDE0 animate
        move.w  #5, 114(a4)             ; 00EDE4
        btst    #3, 224(a4)             ; 00EDEA
        beq.w   $00EDFA                 ; 00EDF0
