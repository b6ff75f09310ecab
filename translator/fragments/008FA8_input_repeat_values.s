; input auto-repeat: threshold 16 frames, step 2, ahead of the frame wait
        org     $008FA8
        move.b  #16, $5A80(a5)          ; 008FA8
        move.b  #2, $5A81(a5)           ; 008FAE
