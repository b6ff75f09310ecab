; call of the fix-layer area blank
        org     $00833C
        filler  2                       ; 00833C
        bsr.w   $0087BE                 ; 00833E
