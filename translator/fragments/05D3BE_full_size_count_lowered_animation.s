; full size, the scene count lowered, handler $05D3D2 and the animation step
; returning there
        org     $05D3BE
        move.w  #$FFFF, 46(a4)          ; 05D3BE
        subq.w  #1, $5D2(a5)            ; 05D3C4
        move.l  #$0005D3D2, (a4)        ; 05D3C8
        jsr     $4D50.w                 ; 05D3CE animation step
