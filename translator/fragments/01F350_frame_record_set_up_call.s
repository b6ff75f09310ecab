; fight frame: the frame record's set-up
        org     $01F350
        lea     $500(a5), a4            ; 01F350
        bsr.w   $020052                 ; 01F354
