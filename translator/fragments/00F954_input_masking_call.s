; decision bits cleared and the side input masked
        org     $00F954
        jsr     $013F66.l               ; 00F954
