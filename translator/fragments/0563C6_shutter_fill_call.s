; scene handler: one step of the shutter's fix-layer fill
        org     $0563C6
        jsr     $2566.w                 ; 0563C6
