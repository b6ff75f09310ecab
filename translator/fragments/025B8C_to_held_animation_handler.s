; after the spawn: on to the handler that animates until the animation holds
        org     $025B8C
        bra.w   $024D34                 ; 025B8C
