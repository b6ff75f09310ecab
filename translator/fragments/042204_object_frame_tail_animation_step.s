; object frame tail: animation step
        org     $042204
        jsr     $4D50.l                 ; 042204
