; one more on the scene count, then wait at $05C674 for it to come to 1
        org     $05C66A
        addq.w  #1, $5D2(a5)            ; 05C66A
        move.l  #$0005C674, (a4)        ; 05C66E
