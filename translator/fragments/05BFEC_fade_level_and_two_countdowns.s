; Fade level twice D0; counts +212 down, then (handler $05C000) +214, and
; ends the object with one off the scene count.
        org     $05BFEC
        add.w   d0, d0                  ; 05BFEC
        move.w  d0, $5928(a5)           ; 05BFEE
        subq.w  #1, 212(a4)             ; 05BFF2
        bmi.s   $05BFFA                 ; 05BFF6
        rts                             ; 05BFF8
        move.l  #$0005C000, (a4)        ; 05BFFA
        subq.w  #1, 214(a4)             ; 05C000
        bmi.s   $05C008                 ; 05C004
        rts                             ; 05C006
        subq.w  #1, $5D2(a5)            ; 05C008
        jmp     $2C2C.w                 ; 05C00C task free
