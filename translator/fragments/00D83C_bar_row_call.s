; bar rows of the object
        org     $00D83C
        jsr     $6D82.w                 ; 00D83C
