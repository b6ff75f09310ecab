; end of the fix-layer cell address at $008722
        org     $00872C
        rts                             ; 00872C
