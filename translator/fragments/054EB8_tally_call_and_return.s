; the tally step, then the return
        org     $054EB8
        bsr.w   $055050                 ; 054EB8
        rts                             ; 054EBC
