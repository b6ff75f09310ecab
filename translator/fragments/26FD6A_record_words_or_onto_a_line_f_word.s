; record words read as code: D0.b |= $23, then a line-F word; reached again from $26FD80
        org     $26FD6A
        ori.b   #$23, d0               ; 26FD6A
        .word   $F000                  ; 26FD6E line F
