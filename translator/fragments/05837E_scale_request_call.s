; sprite scale request
        org     $05837E
        jsr     $732C.w                 ; 05837E
