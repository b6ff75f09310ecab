; animated until the member count is 1, then the count 32 and the fade by
; word +212 downwards by 2 (state $05D0AE)
        org     $05D098
        cmpi.w  #1, $5D2(a5)            ; 05D098
        bne.w   $05BB8E                 ; 05D09E
        move.w  #32, 210(a4)            ; 05D0A2
        move.l  #$0005D0AE, (a4)        ; 05D0A8
        subq.w  #2, 212(a4)             ; 05D0AE
        move.w  212(a4), $5928(a5)      ; 05D0B2 fade level
        lea     $05BC0C(pc), a0         ; 05D0B8
