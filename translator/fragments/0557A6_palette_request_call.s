; draw state: palette request first
        org     $0557A6
        jsr     $732C.w                 ; 0557A6
