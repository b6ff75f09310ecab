; action variant 16, then the hook state $00EE00: the frame hook's routine at
; offset 8 called every frame
        org     $00EDF4
        move.w  #16, 114(a4)            ; 00EDF4
        move.l  #$0000EE00, (a4)        ; 00EDFA
        movea.l 404(a4), a0             ; 00EE00
        movea.l 8(a0), a0               ; 00EE04
        jsr     (a0)                    ; 00EE08
