; byte 144 := 1 once the scene count is negative; then the parts placed
        org     $061E60
        tst.w   $5D2(a5)                ; 061E60
        bpl.w   $05DDF6                 ; 061E64
        move.b  #1, 144(a4)             ; 061E68
        bra.w   $05DDF6                 ; 061E6E
