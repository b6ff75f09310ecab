; wait until the parent's count byte reaches 9, then the state $05796E
        org     $05795A
        movea.l 132(a4), a0             ; 05795A parent
        cmpi.b  #9, 209(a0)             ; 05795E
        bcs.w   $056682                 ; 057964 frame tail
        move.l  #$0005796E, (a4)        ; 057968
