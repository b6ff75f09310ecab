; displayed without animation until the member count is negative
        org     $05FD42
        tst.w   $5D2(a5)                ; 05FD42 member count
        bpl.w   $05DDF2                 ; 05FD46
        move.l  #$00002C2C, (a4)        ; 05FD4A task end
        bra.w   $05DDF2                 ; 05FD50
