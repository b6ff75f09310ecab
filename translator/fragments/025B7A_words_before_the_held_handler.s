; words before the branch to the held-animation handler, as they decode from
; $025B7A (the program's own instructions start elsewhere in them)
        org     $025B7A
        ori.w   #$397C, -91(a0,d0.w)    ; 025B7A
        ori.w   #$397C, 16(a2,d0.w)     ; 025B80
        move.b  -3924(a4), -3924(a4)    ; 025B86
