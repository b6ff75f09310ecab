; ends at its next call once the scene count is negative; drawn every frame
        org     $05BC44
        tst.w   $5D2(a5)                ; 05BC44
        bpl.w   $05BB8E                 ; 05BC48
        move.l  #$00002C2C, (a4)        ; 05BC4C task free at the next call
        bra.w   $05BB8E                 ; 05BC52
