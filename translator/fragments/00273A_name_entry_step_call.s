; name-entry handler: one character entry step each frame
        org     $00273A
        bsr.w   $002830                 ; 00273A
