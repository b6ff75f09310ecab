; waiting actor: nothing until its own count byte +209 reaches 8, then a
; countdown of 60 frames in the state $0597AE, run at once
        org     $059798
        cmpi.b  #8, 209(a4)             ; 059798
        bne.w   $0597C2                 ; 05979E
        move.w  #60, 210(a4)            ; 0597A2
        move.l  #$000597AE, (a4)        ; 0597A8
