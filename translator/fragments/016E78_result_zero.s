; no action: D0 = 0
        org     $016E78
        moveq   #0, d0                  ; 016E78
        rts                             ; 016E7A
