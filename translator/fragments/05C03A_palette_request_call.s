; palette request
        org     $05C03A
        jsr     $4130.w                 ; 05C03A
