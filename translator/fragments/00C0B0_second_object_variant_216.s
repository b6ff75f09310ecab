; Second object's variant 216 at 224,128 (the set-up above it branches over
; these stores to $00C0C2 with its own values).
        org     $00C0B0
        move.w  #216, 114(a4)           ; 00C0B0
        move.w  #224, 24(a4)            ; 00C0B6
        move.w  #128, 28(a4)            ; 00C0BC
