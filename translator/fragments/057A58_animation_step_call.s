; animation step
        org     $057A58
        jsr     $4D50.w                 ; 057A58
